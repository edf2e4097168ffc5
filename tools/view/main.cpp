// Draws models, templates and scenes to a PNG file, for whoever is making them.

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/host/offscreen_context.h"
#include "platform/host/scratch_folder.h"
#include "platform/host/scripted_host.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/render/model/model_reader.h"
#include "platform/render/render_system.h"
#include "platform/render/scenery/scenery.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace ashfall {
namespace {

// What the command line sets, with the defaults for what it leaves out. The first group serves
// both modes, the second is for single subjects and the third for scenes. Giving any `poses` is
// what selects scenes.
struct Options {
    std::vector<std::string> names;
    std::string assets;
    std::string output = "/tmp/view.png";
    std::vector<int> size;
    int columns = 0;
    float wait = 0;
    std::vector<std::string> shown;

    std::vector<float> yaws{30};
    float pitch = 12;
    // The lists of looks, clips, times and yaws multiply: each needs at least one entry, or a
    // subject gets no picture. An empty look or clip is an entry too, and leaves the subject as it
    // is.
    std::vector<std::string> looks{""};
    std::string clips;
    std::vector<std::string> clip{""};
    std::vector<float> times{0};
    std::string focus;
    float zoom = 1;

    std::vector<std::string> poses;
    std::vector<std::string> left_out;
    std::vector<std::string> weathers{"sunny"};
    float half_height = 0;
};

// Lets an option be read by the same Value code as a line of a data file. The stand-alone node
// names the command line as its file and lives until the result has been returned.
template <class T>
T read_option(std::string_view text) {
    const Node line{.keyword = "option", .file = std::make_shared<const std::string>("the command line")};
    return Value(line, "", text).as<T>();
}

// Collects pictures from one or more names and lays them out on a single sheet. It works on the
// running engine's world, so the Engine has to exist before a view method is called, and save()
// comes after the last of them. It keeps only a reference to the options, which must outlive it.
class Viewer {
public:
    explicit Viewer(const Options& options) : options_(options) {}

    void view_scene(const std::string& name) {
        if (scene_exists(name)) {
            auto roots = ObjectBuilder::build_scene(name);
            // Roots are dropped by name before the world adopts them, so they never take part in
            // the steps that follow.
            std::erase_if(roots, [&](const auto& root) {
                return std::ranges::count(options_.left_out, root->name()) > 0;
            });
            engine().world().adopt(roots);
        } else {
            // A name that isn't a scene is taken as a scenery and put on an object of its own.
            create_object(name)->add<Scenery>().name = name;
        }
        settle();
        Camera& camera = add_camera();
        // Any half height above 0 switches perspective off.
        camera.orthographic = options_.half_height > 0;
        camera.half_height = options_.half_height;
        // One picture for each pose in each weather, with the weather changing slowest: two
        // weathers and three poses make six. Where there is no Scenery, the weather is skipped but
        // the pictures are still taken.
        for (const std::string& weather : options_.weathers) {
            if (const auto scenery = find_component<Scenery>()) scenery->set_weather(weather);
            for (const std::string& text : options_.poses) {
                const auto pose = read_option<std::vector<float>>(text);
                if (pose.size() != 6) throw std::runtime_error("a pose is x,y,z,pitch,yaw,fov");
                camera.object().set_position({pose[0], pose[1], pose[2]});
                camera.object().set_euler({pose[3], pose[4], 0});
                camera.field_of_view = pose[5];
                pictures_.push_back(render_system().capture());
            }
        }
    }

    void view_subject(const std::string& name) {
        // A model wins over a template of the same name.
        const Ref<Object> subject = model_exists(name) ? create_object(name) : instantiate(name);
        if (!subject) throw std::runtime_error(name + " is neither a model nor a template");
        if (model_exists(name)) subject->add<Model>().set_model(name);
        subject->set_active(true);
        if (!options_.clips.empty()) subject->add<ClipPlayer>().clips = read_option<Clips>(options_.clips);
        // Has to come before the measuring below, so that the bounds are taken after the subject
        // has run for at least one frame.
        settle();

        Bounds box;
        for (const auto& renderer : subject->components_in_children<Renderer>()) {
            // Models always count towards the box. Another renderer counts only while the box is
            // still empty, so an effect that follows a model can't push the camera away.
            if (dynamic_cast<Model*>(renderer.get()) || box.is_empty()) box.include(renderer->bounds());
        }
        if (box.is_empty()) throw std::runtime_error(name + " has nothing to show");
        // Draws a floor only for something that stands on height 0, give or take 5% of its own
        // height: for a box 2 units tall, the bottom has to be within 0.1. The box is already
        // measured, so the floor doesn't widen the view.
        if (std::abs(box.min.y) < 0.05f * box.size().y) add_floor(*subject, box);
        for (const std::string& look : options_.looks) view_look(*subject, box, look);
        // The floor lines are children of the subject and go with it, before the next name is
        // built.
        subject->destroy();
        engine().step(0);
    }

    // Lays the pictures out row by row in the order they were taken, in cells as large as the
    // first one. Throws when there are none.
    void save() const {
        const int count = static_cast<int>(pictures_.size());
        const Image& first = pictures_.at(0);
        // Without a set number of columns, a row is filled up to about 2000 pixels. Five pictures
        // 500 wide give 4 columns and (5 + 4 - 1) / 4 = 2 rows, with the last picture at the start
        // of the second.
        const int columns =
            std::min(count, options_.columns > 0 ? options_.columns : std::max(2000 / first.width, 1));
        Image sheet(first.width * columns, first.height * ((count + columns - 1) / columns), 4);
        for (int i = 0; i < count; ++i)
            sheet.paste(pictures_[i], i % columns * first.width, i / columns * first.height);
        sheet.save_png(options_.output);
        fmt::print("{}\n", options_.output);
    }

private:
    // Brings the world to the moment to be pictured. The named hidden objects are switched on
    // after a first step of no length and before the timed ones, so they run for the whole wait.
    void settle() const {
        constexpr float frame = 1.0f / 60;
        engine().step(0);
        for (const std::string& name : options_.shown) {
            for (const auto& root : engine().world().roots())
                root->visit([&](Object& object) {
                    if (object.name() == name) object.set_active(true);
                });
        }
        // At least one real frame runs even without a wait; half a second makes 30.
        for (int left = std::max(round_to_int(options_.wait / frame), 1); left > 0; --left)
            engine().step(frame);
    }

    static Camera& add_camera() {
        Camera& camera = create_object("viewer")->add<Camera>();
        // The highest order there is, so no camera of the scene can be above this one.
        camera.order = std::numeric_limits<int>::max();
        camera.background = {0.36f, 0.39f, 0.44f};
        return camera;
    }

    /// Lines half a unit apart, against which to judge sizes and feet.
    static void add_floor(Object& subject, const Bounds& box) {
        // Half the box's diagonal, rounded up, so the floor reaches beyond the subject from its
        // middle. A box of 1 x 2 x 1 gives 2, and so nine lines each way, from -2 to 2.
        const float reach = std::ceil(length(box.size()) / 2);
        for (int step = -2 * static_cast<int>(reach); step <= 2 * static_cast<int>(reach); ++step) {
            const float place = static_cast<float>(step) / 2;
            for (const Vec3& along : {axis::right, axis::forward}) {
                Line& line = create_object("floor", subject)->add<Line>();
                // Shifts each line sideways, at right angles to the way it runs.
                const Vec3 middle = cross(axis::up, along) * place;
                line.points = {middle - along * reach, middle + along * reach};
                line.width = Vec2(0.008f);
                line.color = line.end_color = {1, 1, 1, 0.3f};
            }
        }
    }

    // Takes the pictures for one look, with yaw changing fastest, then time, then clip. All share
    // the box measured beforehand, so the subject keeps its scale from one pose to the next when
    // the yaw is the same.
    void view_look(Object& subject, const Bounds& box, const std::string& look) {
        for (const auto& model : subject.components_in_children<Model>()) {
            // The look stays set afterwards, so an empty one that follows a named one shows the
            // named one again.
            if (!look.empty()) model->look = look;
            // Tells the size and triangle count of each model as text; a look that isn't found is
            // counted as the one at index 0.
            fmt::print("{} {}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", model->model(), model->look,
                       model->data().triangle_count(model->data().find_look(model->look).value_or(0)),
                       model->data().bounds.size().x, model->data().bounds.size().y,
                       model->data().bounds.size().z);
        }
        for (const std::string& clip : options_.clip) {
            for (const float share : options_.times) {
                if (!clip.empty()) pose(subject, clip, share);
                for (const float yaw : options_.yaws) photograph(subject, box, yaw);
            }
        }
    }

    static void pose(Object& subject, const std::string& clip, float share) {
        for (const auto& player : subject.components_in_children<ClipPlayer>()) {
            // The first player that knows the clip is used and the others are left alone. `share`
            // is a part of the clip's length: 0.5 of a 2 s clip shows it at 1 s.
            if (player->has_clip(clip)) return player->show_at(clip, share * player->clip_length(clip));
        }
        throw std::runtime_error("there is no clip " + clip);
    }

    // Frames the subject by its box as seen from this angle, so that it fills the picture whatever
    // its shape.
    void photograph(Object& subject, const Bounds& box, float yaw) {
        Camera& camera = add_camera();
        camera.studio = true;
        camera.field_of_view = 21;
        const Ref<Object> focus = options_.focus.empty() ? nullptr : subject.find_descendant(options_.focus);
        if (!focus && !options_.focus.empty()) throw std::runtime_error("there is no " + options_.focus);
        // The half turn makes the camera face the subject, so a yaw of 0 shows its front.
        const Quat bearing = from_euler({options_.pitch, 180 + yaw, 0});
        // The box turned into the camera's own axes: x is the width it sees, y the height and z
        // the depth.
        const Vec3 seen = box.transformed(compose({}, inverse(bearing), Vec3(1))).size();
        // The height to fit in view, with 8% to spare. A wide subject is fitted by its width: 3
        // wide and 1 tall in a square picture needs 3.24.
        const float height = 1.08f * std::max(seen.y, seen.x / camera.aspect()) / options_.zoom;
        // The distance at which that height fills the field of view, plus a quarter of the depth
        // for the parts that are nearer. A zoom of 2 halves both.
        const float away =
            height / 2 / std::tan(radians(camera.field_of_view / 2)) + seen.z / 4 / options_.zoom;
        camera.near = away / 20;
        camera.object().set_rotation(bearing);
        // Steps back from the target along the line of sight, so the target is in the middle.
        camera.object().set_position((focus ? focus->position() : box.center()) -
                                     bearing * axis::forward * away);
        pictures_.push_back(render_system().capture());
        // Each picture adds a camera of its own, so this one is switched off to leave only the
        // next viewer camera enabled.
        camera.set_enabled(false);
    }

    const Options& options_;
    std::vector<Image> pictures_;
};

// Binds each option to its field in `options`, which is written during parsing and so has to
// outlive it.
void declare(CLI::App& app, Options& options) {
    const auto list = [&](const char* name, auto& values, const char* help) {
        // Takes one comma-separated argument at a time, so that in `--yaw 0,90 crate` the last
        // word is still a name.
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("names", options.names, "Models or templates; with --pose, a scene or a scenery")
        ->required();
    app.add_option("-o,--output", options.output)->capture_default_str();
    app.add_option("--size", options.size, "Of each picture, WxH")->delimiter('x')->expected(2);
    app.add_option("--assets", options.assets, "A folder whose files override the built-in ones");
    app.add_option("--columns", options.columns, "Pictures in a row");
    app.add_option("--wait", options.wait, "Seconds to run the game first");
    list("--show", options.shown, "Hidden objects to show");
    list("--yaw", options.yaws, "Angles to look from: 0 is the front, 90 the right side");
    app.add_option("--pitch", options.pitch, "Degrees to look down");
    list("--look", options.looks, "Looks to show");
    app.add_option("--clips", options.clips,
                   "The clips file to take --clip from, unless the template has one");
    list("--clip", options.clip, "Clips to pose it by");
    list("--time", options.times, "Moments of each clip, from 0 to 1");
    app.add_option("--focus", options.focus, "A bone or child to look at");
    app.add_option("--zoom", options.zoom);
    // Kept as whole strings, not split at the commas, so that repeated poses stay apart;
    // view_scene() reads the numbers.
    app.add_option("--pose", options.poses, "A camera in the scene, x,y,z,pitch,yaw,fov; may be repeated")
        ->allow_extra_args(false);
    list("--without", options.left_out, "Root objects to leave out of the scene");
    list("--weather", options.weathers, "Weathers to show the scene in");
    app.add_option("--flat", options.half_height,
                   "Draws the scene without perspective, this many units to either side of the middle");
}

// Sets up the host, the asset folders and the components before the engine starts, then views each
// name in turn. The locals are destroyed in reverse, so the engine goes before the scratch folder,
// the graphics context and the host.
void run(const Options& options) {
    const bool is_scene = !options.poses.empty();
    ScriptedHost host;
    // Subjects get a square picture by default, while scenes keep the host's own screen. A given
    // size overrides both and is at least 1 each way.
    if (!is_scene) host.screen = {500, 500};
    if (!options.size.empty()) host.screen = {std::max(options.size[0], 1), std::max(options.size[1], 1)};
    const OffscreenContext context(1, 1);
    const ScratchFolder saves;
    host.folder = saves.path();
    std::vector<std::filesystem::path> folders = asset_folders();
    // Put first, ahead of the built-in folders, so that its files are the ones that override.
    if (!options.assets.empty()) folders.insert(folders.begin(), options.assets);
    set_asset_folders(folders);
    register_all_components();
    Engine running(host);

    Viewer viewer(options);
    for (const std::string& name : options.names)
        is_scene ? viewer.view_scene(name) : viewer.view_subject(name);
    // Reached only when every name has worked; a failure on one of them leaves no sheet written.
    viewer.save();
}

}  // namespace
}  // namespace ashfall

// The try covers the whole body, so a failure anywhere below ends as one line on stderr and exit
// code 1.
int main(int argc, char** argv) try {
    CLI::App app(
        "Draws models, templates or a scene to a sheet of pictures: one for each combination asked for.");
    ashfall::Options options;
    ashfall::declare(app, options);
    // Returns from main by itself, with the parser's own exit code, on a bad option or a request
    // for help.
    CLI11_PARSE(app, argc, argv);
    ashfall::run(options);
    return 0;
} catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
}
