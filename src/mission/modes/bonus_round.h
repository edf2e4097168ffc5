#pragma once

#include <map>

#include "economy/prize.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class AutoFireCS;
class Text;

/// The bonus round: prize boxes rain down against a clock. What is won is banked only by its exit button.
class MODEBONUS : public Component {
public:
    static void describe(Schema& schema);

    void startbonus();
    void salir();
    void addpremio(Prize tipopremio, int cantidad);
    int total(Prize prize) { return totals[prize]; }

    int counter_specialitems = 0;  ///< Power-ups won so far.

private:
    void on_start() override;
    void createCaja();
    void pasaTiempo();

    Template secretbox_template;
    Ref<Text> timecrono_text, diaslogueados_text, categoriapremios_text;
    std::vector<Ref<Text>> total_texts;  // In the order of `Prize`.
    Ref<Object> panel_tiempo, panel_premios, obj_start, obj_finish, pointB;

    Ref<AutoFireCS> myautofire;
    int TimeCrono = 30;
    std::map<Prize, int> totals;
};

}  // namespace ashfall
