#pragma once

#include <QFuture>

/// @brief The window's first frame, for start-up work that need not be in it and would
/// otherwise compete with it for the processor and the disk (the library's opening).
///
/// The program holds it before it makes the window and releases it at the first frame, or a
/// moment after its event loop starts should the window not be drawn by then. Unheld, as in
/// tests and tools, it has always passed. Used on the interface thread only.
namespace FirstFrame {

/// @brief Work that waits for passed() now waits for release().
void hold();
/// @brief The first frame is up: what waits for it goes on. Does nothing when not held.
void release();
/// @brief Finished once the first frame is up, or already finished when nothing holds it.
QFuture<void> passed();

} // namespace FirstFrame
