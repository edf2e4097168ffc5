/*
 * Puts a person onto something that moves when its body enters a trigger volume. LinkVolume checks
 * who came in and switches its collider off after one success or after timetohide; a subclass
 * decides in link how the person is attached. Cars and platforms use carry, which gives the person
 * a seat to follow, while a boat gets an anchor object of its own.
 */
#include "mission/person/links.h"

#include "mission/person/person.h"
#include "mission/vehicles/driven_car.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace ashfall {

void LinkVolume::describe(Schema& schema) {
    schema.field("linkTransform", &LinkVolume::linkTransform);
    schema.field("linkRotation", &LinkVolume::linkRotation);
    schema.field("timetohide", &LinkVolume::timetohide);
}

void LinkVolume::on_start() {
    mycollider = object().component<Collider>();
    after(timetohide, "hidecollider", [this] { mycollider->set_enabled(false); });
}

void LinkVolume::on_trigger_enter(Collider& other) {
    // Several entries can be reported from one physics step.
    if (other.object().layer() != Layer::person_body || !mycollider->is_enabled()) return;
    const auto person = other.object().root().component<PersonControl2>();
    // A dead person, or a missing linkTransform, leaves the volume open for the next arrival.
    if (!person || person->isdead || !linkTransform) return;
    link(*person);
    mycollider->set_enabled(false);
}

void LinkVolume::carry(PersonControl2& person, const Ref<Object>& seat) const {
    person.linkMovementBool = true;
    person.linkMovementTransform = seat;
    person.linkRotationBool = linkRotation;
}

void TriggerLinkBarco::on_start() {
    // Has to run first, as it finds the collider that the next line uses.
    LinkVolume::on_start();
    mycollider->set_enabled(true);
}

void TriggerLinkBarco::link(PersonControl2& person) {
    person.barcotransf = create_object("linkbarco");
    person.barcotransf->set_position(object().position());
    // As a child of linkTransform the anchor travels with the boat.
    person.barcotransf->set_parent(linkTransform);
    person.islinktobarco = true;
}

void TriggerLinkCar::describe(Schema& schema) {
    LinkVolume::describe(schema);
    schema.field("linktoAICar", &TriggerLinkCar::linktoAICar);
    schema.field("myAICar", &TriggerLinkCar::myAICar);
}

void TriggerLinkCar::link(PersonControl2& person) {
    carry(person, linkTransform);
    // myAICar must be set whenever linktoAICar is.
    if (linktoAICar) myAICar->zombies_subidos.emplace_back(person);
}

void SpawnLinkMove::on_update() {
    // Takes over the position alone; the spawn point keeps its own rotation.
    if (linkTransform) object().set_position(linkTransform->position());
}

}  // namespace ashfall
