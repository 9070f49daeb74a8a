#pragma once
// Registers the online match modes' screens with the content system, for the scene and layout
// files: the exhibition's set-up and result, and the saved match's panel and question.

void registerOnlineModesModule();
