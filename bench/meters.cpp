/*
 * Measures time and memory for the bench, with each timed drawing ended by glFinish so that the
 * GPU's work is counted too. FrameMeter's watch restarts when input is polled; at the end of the
 * frame the meter draws, notes the lap and, on one chosen frame, times repeated drawings under two
 * render budgets. Those results outlast stop(), so a caller reads them afterwards.
 */
#include "meters.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/render/gl.h"
#include "platform/render/image.h"
#include "platform/render/render_system.h"

namespace ashfall {

// Takes its own copy because it sorts. The index is rounded down: 300 samples at share 0.5 give
// 149.5, so the sample at index 149, the 150th smallest, is returned.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double resident_mib() {
    double all_pages = 0, resident_pages = 0;
    // The first two numbers count pages, total and then resident, hence the page size below.
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in KiB, so one division makes it MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void draw_to_the_end() {
    engine().draw();
    glFinish();
}

double floor_seconds() {
    // No vertex buffer is needed: vertex numbers 0 to 3 become the corners (0,0), (1,0), (0,1) and
    // (1,1), stretched to -1 to 1.
    const Program program(
        "out vec2 place; void main() { place = vec2(gl_VertexID & 1, gl_VertexID >> 1);"
        " gl_Position = vec4(place * 2.0 - 1.0, 0, 1); }",
        "in vec2 place; out vec4 color; void main() { color = vec4(place, 0, 1); }");
    program.use();
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    std::vector<double> frames;
    // The lap is read after the body's glFinish, so each sample holds one finished frame.
    for (Stopwatch watch; frames.size() < 300; frames.push_back(watch.lap())) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    }
    return percentile(frames, 0.5);
}

namespace {

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void redraw_into(Redrawn& fastest) {
    // Work still queued from before would otherwise be billed to this drawing.
    glFinish();
    const double thread_before = thread_seconds();
    Stopwatch watch;
    draw_to_the_end();
    // Keeps minimums, so the caller must start both fields high; from 0 they would never change.
    fastest.seconds = std::min(fastest.seconds, watch.lap());
    fastest.thread_seconds = std::min(fastest.thread_seconds, thread_seconds() - thread_before);
}

}  // namespace

void FrameMeter::start(int redraw, std::string picture) {
    is_on_ = true;
    redraw_ = redraw;
    picture_ = std::move(picture);
}

std::vector<double> FrameMeter::stop() {
    is_on_ = false;
    // Leaves the list empty, so the next start() counts its frames from 1 again.
    return std::exchange(seconds_, {});
}

void FrameMeter::end_frame() {
    if (!is_on_) return;
    draw_to_the_end();
    seconds_.push_back(watch_.lap());
    // A redraw_ of 0 never matches, as the list already holds this frame.
    if (static_cast<int>(seconds_.size()) != redraw_) return;
    // A whole run moves by more than most changes do; one frame drawn again does not. It is drawn as it is
    // played and with the budget's dearer parts off in turn, so that the two meet the same load.
    constexpr int drawings = 40;
    // A reference to the renderer's own budget, so the copy beside it is needed to put the played
    // values back.
    RenderBudget& budget = render_system().budget;
    const RenderBudget played = budget;
    redrawn_ = redrawn_both_off_ = {1e9, 1e9};
    for (int drawing = 0; drawing < drawings; ++drawing) {
        budget = played;
        redraw_into(redrawn_);
        budget = {.shadows = false, .lens_effects = false};
        redraw_into(redrawn_both_off_);
    }
    budget = played;
    if (!picture_.empty()) render_system().capture().save_png(picture_);
    // Drops the time spent on the extra drawings from the next lap.
    watch_.lap();
}

}  // namespace ashfall
