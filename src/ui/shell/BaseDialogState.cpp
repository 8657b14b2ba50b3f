/*
 * Keeps the card's texts and whether it can be dismissed, and turns its actions into signals for
 * the view. Confirm emits confirmRequested and then dismissRequested. Cancel emits
 * dismissRequested alone, and so do a tap elsewhere or back, but only when the card is
 * dismissible.
 */
#include "ui/shell/BaseDialogState.h"

BaseDialogState::BaseDialogState(QObject *parent) : QObject(parent) {}

void BaseDialogState::setTitle(const QString &title)
{
    // An unchanged text emits nothing, so bindings do not refresh needlessly.
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT textsChanged();
}

void BaseDialogState::setContent(const QString &content)
{
    if (m_content == content)
        return;
    m_content = content;
    Q_EMIT textsChanged();
}

QString BaseDialogState::shownTitle() const
{
    return m_title.isEmpty() ? QStringLiteral("Title") : m_title;
}

QString BaseDialogState::shownContent() const
{
    return m_content.isEmpty() ? QStringLiteral("Content") : m_content;
}

void BaseDialogState::setDismissible(bool dismissible)
{
    if (m_dismissible == dismissible)
        return;
    m_dismissible = dismissible;
    Q_EMIT dismissibleChanged();
}

void BaseDialogState::_clickConfirm()
{
    // Emitted before dismissRequested, so the action comes first.
    Q_EMIT confirmRequested();
    _dismissDialog();
}

void BaseDialogState::_clickCancel()
{
    _dismissDialog();
}

void BaseDialogState::tapElsewhere()
{
    if (m_dismissible)
        _dismissDialog();
}

bool BaseDialogState::backRequested()
{
    if (!m_dismissible)
        return false;
    _dismissDialog();
    return true;
}

void BaseDialogState::_dismissDialog()
{
    Q_EMIT dismissRequested();
}
