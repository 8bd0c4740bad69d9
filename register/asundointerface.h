// The window through which the rotating backups write their copies: a form that can write
// the whole register to a named file (and, unused, restore it from one).
#pragma once
#include "model/asundo.h"
#include "platform/ui/forms.h"

class Tfasundointerface : public TForm, public TCelKopii {
  public:
    using TForm::TForm;
};
