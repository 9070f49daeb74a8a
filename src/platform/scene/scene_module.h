#pragma once
// Registration of what the scene module reads: the asset kinds "template"
// (content/layouts/*.xml) and "scene" (content/scenes/*.xml). Called once by the app and
// by tests before any layout is read; calling again is harmless.

namespace mq {

void registerSceneModule();

} // namespace mq
