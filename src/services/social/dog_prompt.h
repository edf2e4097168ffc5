#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;
class Text;

/// Stops a mission to say that friends can send dogs. Nothing opens it.
class CWFacebookInGame : public Component {
public:
    static void describe(Schema& schema);

    void close();
    void FacebookInit();
    void OnEventFacebookReauthorizationSucceeded();

private:
    void on_start() override;
    void pay_first_login();

    Ref<Object> btn_login, btn_no, bnt_close;
    Ref<Text> mensaje;
    Ref<AutoFireCS> myautofire;
    float oldtimerscale = 1;
    bool _hasPublishPermission = false, _hasPublishActions = false;
};

}  // namespace ashfall
