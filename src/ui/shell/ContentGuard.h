#pragma once

class QQmlEngine;
class QUrl;

/// @brief The engine's second line of defence against outside content: its network
/// access refuses every request, and URLs written into QML items may only be local
/// (file:, qrc:, an image provider) or relative.
///
/// Names and markup are shown as plain text and pictures only from the exam's own image
/// folder; this keeps a slip in some view from ever reaching a server.
namespace ContentGuard {

/// @brief Installs both guards on `engine` (before anything is loaded into it).
void install(QQmlEngine &engine);

/// @brief Whether the views may open `url` at all.
bool isLocal(const QUrl &url);

} // namespace ContentGuard
