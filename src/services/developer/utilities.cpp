/*
 * Collects the distinct characters of the texts in five languages into one UTF-8 file, and
 * separately shows the state of a push message on a label. The start-up order matters: the folder
 * is set before saving needs it, and the set is emptied before loading, which only ever adds to
 * it.
 */
#include "services/developer/utilities.h"

#include "core/state/game_state.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"

namespace ashfall {

void CreateAlfabeto2TXT::describe(Schema& schema) {
    schema.field("alfabeto_filename", &CreateAlfabeto2TXT::alfabeto_filename);
}

void CreateAlfabeto2TXT::on_start() {
    checkpath();
    alfabeto.clear();
    for (const char* code : {"es", "en", "fr", "it", "de"}) loadLanguages(code);
    guardarAlfabeto();
}

void CreateAlfabeto2TXT::loadLanguages(std::string_view code) {
    constexpr int notes = 12;
    loadcharacters(format("language_{}", code));
    for (int note = 1; note <= notes; ++note) loadcharacters(format("notes/note{}_{}", note, code));
}

void CreateAlfabeto2TXT::loadcharacters(std::string_view asset) {
    const std::optional<std::string> text = find_text_asset(asset);
    if (!text) return log_warning("no text \"{}\" to take characters from", asset);
    // Decoding first makes an accented letter one character instead of several bytes. The text
    // "ana" adds just "a" and "n".
    for (const char32_t character : from_utf8(*text)) {
        if (alfabeto.find(character) == std::u32string::npos) alfabeto += character;
    }
    log_debug("{}", to_utf8(alfabeto));
}

void CreateAlfabeto2TXT::guardarAlfabeto() const {
    // The two parts are joined as they stand, so any separator must already be in one of them.
    write_file(filepath + alfabeto_filename, to_utf8(alfabeto));
}

void CreateAlfabeto2TXT::checkpath() {
    filepath = data_path();
}

void push_sample::describe(Schema& schema) {
    schema.field("mytext", &push_sample::mytext);
    schema.field("obj", &push_sample::obj);
}

void push_sample::on_start() {
    mytext->set_text("PUSH RECEIVED!!");
    // Either an id longer than two characters or the active flag is enough to keep the object
    // showing.
    if (cinderwake().push_message_id.size() <= 2 && !cinderwake().PUSH_active) obj->set_active(false);
}

void push_sample::RecuperaMensaje() {
    // The words are the sample's own, in Spanish: "TODO" is "everything", so this reads "everything at half
    // price?", and it is no note of work to do.
    mytext->set_text(format("PUSH RECEIVED!!! TODO A MITAD DE PRECIO?:{}(Mensaje:{}) ( Abierto?:{} ) ",
                            cinderwake().PUSH_GIFT, cinderwake().push_message_description,
                            cinderwake().push_message_opened));
}

}  // namespace ashfall
