#pragma once
// Registers the toolkit with the content system: its components by class name, its
// layout elements (<text>, <row>, <button style="primary">, ...; each a template
// under content/layouts/ui/ or content/layouts/widgets/) and the "sprite" asset kind
// (content/art/NAME.svg or .png). Call once at start-up, beside the other modules;
// then load the theme with theme::load (content/theme/theme.xml).
// SVG pictures are rasterised at their own width and height; their gradients must be
// written in user space (gradientUnits="userSpaceOnUse"), as the rasteriser draws
// bounding-box gradients flat. data-slice="l b r t" on the root gives nine-slice borders.

namespace mq {

void registerUiModule();

} // namespace mq
