// Start-up's fetch of the package images into the pointers of engine/package_images.h.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Fetches the images of the registered packages in start-up's look-up order, handing the
// std_logic_1164 image to the engine right after it is fetched. Packages not registered (in
// test benches that register only some) are skipped.
void nelto_fetch_package_images(void);

#ifdef __cplusplus
}
#endif
