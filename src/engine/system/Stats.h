// Counters for tests, benchmarks and leak hunting.
#pragma once

struct EngineStats {
    int liveNodes = 0;
    int liveTextures = 0;
    // Of the frame that was built last.
    int drawCalls = 0;
    // Of the frame that was drawn last: the calls that reached the GPU.
    int drawCallsPlayed = 0;
    // Of the frame that was drawn last: the pixels painted anew, and the rectangles cleared before they were painted
    // by parts.
    int pixelsPainted = 0;
    int clearsPlayed = 0;
    int triangles = 0;
    // Since the last reset. A label is rasterised when it is first drawn after a change.
    int textRasterisations = 0;
    // Frames that drew anything: one whose picture did not change is not drawn.
    int framesDrawn = 0;
    int textureUploads = 0;
    // Textures whose storage went back to the driver because nothing drew them for a while.
    int texturesForgotten = 0;
    int filesRead = 0;
};

EngineStats& engineStats();
