// The notice shown while the prefix file is rebuilt: borderless, 3000 twips below the centre of
// the screen, without timer (the rebuild closes it).
#pragma once

#include "platform/widgets/notice.h"

class Progression : public Notice
{
    Q_OBJECT
public:
    Progression();
};
