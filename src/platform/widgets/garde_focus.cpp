#include "platform/widgets/garde_focus.h"

Garde_Focus::Garde_Focus(std::initializer_list<QWidget *> controles)
{
    if (controles.size() == 0)
        return;
    fenetre_ = (*controles.begin())->window();
    avant_ = fenetre_->focusWidget();
    for (QWidget *c : controles)
        c->setEnabled(false);
    apres_ = fenetre_->focusWidget();
}

Garde_Focus::~Garde_Focus()
{
    // Nothing to give back when the disabling moved no keyboard, when the widget or its window
    // has gone, or when the work has put the keyboard elsewhere itself.
    if (!fenetre_ || !avant_ || avant_ == apres_ || fenetre_->focusWidget() != apres_)
        return;
    if (avant_->isEnabled() && avant_->isVisibleTo(fenetre_))
        avant_->setFocus(Qt::OtherFocusReason);
}
