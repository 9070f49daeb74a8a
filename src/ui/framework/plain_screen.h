#pragma once
// A screen with nothing of its own: everything it shows is in its layout, and the back
// key does nothing on it.

#include "ui/framework/ui_screen.h"

class PlainScreen : public UIScreen {
public:
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

protected:
    void onBackPressed() override {}
};
