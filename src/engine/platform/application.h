#pragma once

// The running program, as game code sees it.
namespace Application {
// Ends the run after this frame, as closing the window does.
void Quit();
bool IsQuitting();
bool HasFocus();
// Developer buttons and cheats show only then.
bool IsDebugBuild();
void SetKeepScreenAwake(bool awake);
// A cap on frames a second; 0 or less leaves it to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
}  // namespace Application
