// Bakes one recipe file into a folder of sounds: bake_sounds ASSETS RECIPE OUTPUT_FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/data/assets.h"
#include "synth/recipe.h"
#include "synth/vorbis_encoder.h"

namespace {

namespace fs = std::filesystem;
using namespace ashfall;

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings a failed write to light here instead of losing it when the
    // file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void bake(std::string_view recipe, const fs::path& folder) {
    // A sound that has left the recipe must not live on in the build.
    fs::create_directories(folder);
    // Clearing the folder first also gives the check for a taken name below its meaning: a file
    // found there was written in this run.
    for (const fs::directory_entry& old : fs::directory_iterator(folder)) {
        if (old.path().extension() == ".ogg") fs::remove(old);
    }
    for (const Node& sound : load_document(recipe).children) {
        for (const synth::NamedWave& made : synth::render_sound(sound)) {
            const fs::path path = folder / (made.name + ".ogg");
            // Numbered variants can clash too: `hit` with variants and a sound called `hit_1` want
            // the same file.
            if (fs::exists(path)) sound.fail("has the name of an earlier sound");
            write_file(path, synth::encode_vorbis(made.wave));
        }
    }
}

}  // namespace

int main(int count, char** arguments) {
    // The program's own name counts as one, so three arguments make 4. Misuse returns 2, a failed
    // bake 1.
    if (count != 4) {
        std::cerr << "usage: bake_sounds ASSETS RECIPE OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        set_asset_folders({arguments[1]});
        bake(arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
