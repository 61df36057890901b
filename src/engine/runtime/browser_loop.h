// The browser build's main loop and what the page may ask of the running game: the browser
// calls back before each display refresh and the engine's frame runs when it is due; a hidden
// tab suspends the app and a shown one resumes it.
//
// The page reads, through a function exported to it, `tilwan_view()` (where content units land
// on the canvas, in CSS pixels: {"x", "y", "scale"}), and calls `tilwan_pictures_arrived()`
// once pictures that were missing have been written into the file system. After every frame it
// gets `Module.onFrame(milliseconds the frame took)`.
#pragma once

namespace engine {

class Engine;

// Does not return: the browser runs the loop from here on, and `engine` must live on.
void runInBrowser(Engine& engine);
// The engine that runInBrowser was given; null before.
Engine* engineInBrowser();

}  // namespace engine
