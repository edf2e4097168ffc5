#include "meters.h"

#include <algorithm>
#include <fstream>

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/render/gl.h"

namespace ashfall {

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double resident_mib() {
    double all_pages = 0, resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void draw_to_the_end() {
    engine().draw();
    glFinish();
}

double floor_seconds() {
    const Program program(
        "out vec2 place; void main() { place = vec2(gl_VertexID & 1, gl_VertexID >> 1);"
        " gl_Position = vec4(place * 2.0 - 1.0, 0, 1); }",
        "in vec2 place; out vec4 color; void main() { color = vec4(place, 0, 1); }");
    program.use();
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    std::vector<double> frames;
    for (Stopwatch watch; frames.size() < 300; frames.push_back(watch.lap())) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    }
    return percentile(frames, 0.5);
}

void FrameMeter::start() {
    is_on_ = true;
}

std::vector<double> FrameMeter::stop() {
    is_on_ = false;
    return std::exchange(seconds_, {});
}

void FrameMeter::end_frame() {
    if (!is_on_) return;
    draw_to_the_end();
    seconds_.push_back(watch_.lap());
}

}  // namespace ashfall
