/*
 * Keeps one raw, non-owning pointer to the current canvas source.
 */
#include "audio_fx/RpCanvasSource.h"

namespace zeph {
namespace {

RpCanvasSource*& Slot() {
    static RpCanvasSource* instance = nullptr;
    return instance;
}

}  // namespace

RpCanvasSource::~RpCanvasSource() {
    // A newer instance registered meanwhile must survive the old one's destruction.
    if (Slot() == this) Slot() = nullptr;
}

RpCanvasSource* RpCanvasSource::Instance() {
    return Slot();
}

void RpCanvasSource::SetInstance(RpCanvasSource* source) {
    Slot() = source;
}

}  // namespace zeph
