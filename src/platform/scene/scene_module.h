#pragma once
// Registration of what the scene module reads: the asset kinds "template"
// (content/layouts/*.xml), "scene" (content/scenes/*.xml) and "text" (any .json or .txt
// file under content/, by its path without the extension). Called once by the app and by
// tests before any content is read; calling again is harmless.

namespace mq {

void registerSceneModule();

} // namespace mq
