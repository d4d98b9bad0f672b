#pragma once

// The clocks of the frame loop. They stand still within a frame.
namespace engine::Time {

int Frame();

// Seconds since the application started, and since the last frame, whatever the time scale.
double Real();
float RealDelta();

// The last frame's length in game time.
float Delta();
float Scale();
void SetScale(float scale);

// Called by the application.
void BeginFrame(double now);

} // namespace engine::Time
