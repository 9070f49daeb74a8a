#pragma once
// Registers the component classes of the foundation, so that scene files can put them on
// objects. The app calls it once at start-up, beside each feature's own module.

void registerFoundationComponents();
