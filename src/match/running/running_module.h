#pragma once
// Registers the hit ball's and the runners' components with the content system, for the scene and layout files.

void registerRunningModule();

namespace match {
/// Puts the ball's shot component behind what the delivery asks of the struck ball.
void installDeliveryShotLink();
} // namespace match
