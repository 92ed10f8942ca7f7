#pragma once

namespace torqlet {

class Canvas;
class Window;

/// Runs the stage in real time and shows it in the window, until the player or the game quits.
void RunInWindow(Window& window);

/// Draws the stage as it stands.
void DrawStage(Canvas& canvas);

}  // namespace torqlet
