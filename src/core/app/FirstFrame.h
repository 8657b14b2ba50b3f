#pragma once

#include <QFuture>

#include <functional>

/// @brief The window's first frame, for start-up work that need not be in it and would
/// otherwise compete with it for the processor and the disk: the library's opening and the
/// first run's flag.
///
/// The program holds it before it makes the window and releases it at the first frame, or a
/// moment after its event loop starts should the window not be drawn by then, and at the
/// latest as it ends. Unheld, as in tests and tools, it has always passed. Used on the
/// interface thread only.
namespace FirstFrame {

/// @brief Work that waits for the first frame now waits for release().
void hold();
/// @brief The first frame is up: what waits for it goes on. Does nothing when not held.
void release();
/// @brief Finished once the first frame is up, or already finished when nothing holds it.
QFuture<void> passed();
/// @brief Calls `work` once the first frame is up: now when nothing holds it, else in
/// release(), in the order given.
void afterwards(std::function<void()> work);

} // namespace FirstFrame
