// Bakes the light of one scenery file. Results are kept in the user's cache folder under a hash of
// all that went into them, so other builds and other checkouts do not bake the same map again.

#include <fstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "baker.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/render/model/model_reader.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

/// Adds the expanded text of a document, and of every model that it uses as a piece.
void spell_out(const Node& line, std::set<std::string>& models, std::string& text) {
    // Writes the line as nested brackets, so that a change of keyword, argument, attribute or
    // nesting changes the text.
    text += format("({} {}", line.keyword, join(line.arguments, " "));
    for (const Attribute& attribute : line.attributes)
        text += format(" {}={}", attribute.key, attribute.text);
    for (const Node& child : line.children) spell_out(child, models, text);
    text += ')';
    if (line.keyword != "piece") return;
    const auto name = line.argument(0).as<std::string>();
    // The set admits each model once, which keeps the text short and ends the recursion if models
    // use each other. A name without a model still counts through its piece line.
    if (models.insert(name).second && model_exists(name))
        spell_out(load_document(format("models/{}.model", name)), models, text);
}

// Hashes the spelled-out document followed by the bytes of the code files, in the order given.
// Paths are left out, so equal code in another checkout gives the same result. A file that cannot
// be opened adds nothing.
std::size_t fingerprint(const Node& document, const std::vector<fs::path>& code) {
    std::string text;
    std::set<std::string> models;
    spell_out(document, models, text);
    for (const fs::path& file : code) {
        std::ifstream stream(file, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(stream), {});
    }
    return std::hash<std::string>()(text);
}

// Prefers XDG_CACHE_HOME, then .cache under HOME; the fallback is used when the folder cannot be
// created. A folder that already exists is no error.
fs::path cache_folder(const fs::path& fallback) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const fs::path folder =
        (cache ? fs::path(cache) : fs::path(home ? home : "") / ".cache") / "ashfall-scenery";
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? fallback : folder;
}

void forget_oldest(const fs::path& cache) {
    constexpr std::size_t most_kept = 40;
    std::error_code error;
    // A multimap, because entries with equal times must all be counted. The first is the oldest:
    // of 43 entries, the first three go.
    std::multimap<fs::file_time_type, fs::path> by_age;
    for (const auto& entry : fs::directory_iterator(cache))
        by_age.emplace(entry.last_write_time(error), entry.path());
    for (; by_age.size() > most_kept; by_age.erase(by_age.begin()))
        fs::remove_all(by_age.begin()->second, error);
}

/// The folder appears whole or not at all, for another build may be looking for it.
void bake_into(const fs::path& folder, const std::string& name, const Node& document) {
    const ScenerySource source(document);
    // The draft lies beside its final place, so the rename stays within one file system, and the
    // process id keeps simultaneous bakes apart.
    const fs::path draft = format("{}.{}", folder.string(), getpid());
    fs::create_directories(draft);
    for (const auto& file : bake_scenery(source)) {
        std::ofstream stream(draft / format("{}.{}", name, file.first), std::ios::binary);
        // Flushing inside the test brings out write errors before the draft is published.
        if (!(stream << file.second << std::flush))
            throw std::runtime_error("cannot write to " + draft.string());
    }
    std::error_code baked_meanwhile;
    // This fails if another process has already filled the folder. Its result has the same
    // fingerprint, so this draft is simply dropped. After a successful rename there is no draft
    // left to remove.
    fs::rename(draft, folder, baked_meanwhile);
    fs::remove_all(draft);
    fmt::print("{}: {} triangles, {} lamps\n", name,
               source.model.triangle_count(source.weathers.front().look), source.model.lamps.size());
}

}  // namespace
}  // namespace ashfall

int main(int argc, char** argv) try {
    using namespace ashfall;
    std::string name;
    fs::path output;
    fs::path spare_cache;
    std::vector<fs::path> code;
    CLI::App app("Bakes the light of assets/scenery/NAME.scenery.");
    app.add_option("name", name)->required();
    app.add_option("--output", output, "The folder for the baked files")->required();
    app.add_option("--spare-cache", spare_cache, "Where to keep results when the user has no cache folder")
        ->required();
    app.add_option("--code", code, "Source files whose change calls for a new bake");
    CLI11_PARSE(app, argc, argv);

    const Node& document = load_document(format("scenery/{}.scenery", name));
    const fs::path cache = cache_folder(spare_cache);
    const fs::path baked = cache / format("{}-{:016x}", name, fingerprint(document, code));
    if (!fs::exists(baked)) bake_into(baked, name, document);
    // Marks the result as just used, so that forget_oldest() drops it late. It also throws if the
    // folder is missing after a failed rename.
    fs::last_write_time(baked, fs::file_time_type::clock::now());
    fs::create_directories(output);
    fs::copy(baked, output, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    forget_oldest(cache);
    return 0;
} catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
}
