#pragma once

#include "art/canvas.h"
#include "art/glib.h"
#include "movie_baker/script.h"
#include "movie_baker/sources.h"

#include <gio/gio.h>

namespace inkaroo::movie {

// An FFmpeg process that takes the frames, mixes the script's effects over the score at the music's loudness, and
// writes H.264 and AAC.
class Encoder {
public:
    Encoder(const Script& script, Sources& sources, const std::filesystem::path& score,
            const std::filesystem::path& file);
    // Stops an encoder that was not finished.
    ~Encoder();

    void add(const art::Canvas& frame);
    void finish();

private:
    art::Owned<GSubprocess> process;
};

} // namespace inkaroo::movie
