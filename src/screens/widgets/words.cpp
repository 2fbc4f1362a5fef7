/*
 * Lets a label follow the language through a component on the same object, which keeps both texts
 * and shows the fitting one again when the language changes.
 */
#include "screens/widgets/words.h"

#include "engine/ui/label.h"
#include "foundation/language_manager.h"
#include "foundation/my_utils.h"

namespace kit {
namespace {

class Bilingual_Text final : public Component {
public:
    explicit Bilingual_Text(Label& label) : m_Label(label) {}

    void Show(Words words) {
        m_Words = std::move(words);
        m_Label.set_text(My_Utils::Get_Content_By_Language(m_Words));
    }

private:
    void on_create() override {
        Translate();
        Language_Manager::Changed().connect(*this, &Bilingual_Text::Translate);
    }

    void Translate() {
        // A label that shows neither of the two texts has been given another since, and that one
        // is left alone.
        if (m_Label.text() == m_Words.name_EN || m_Label.text() == m_Words.name_VI) Show(m_Words);
    }

    Label& m_Label;  // on the same object
    Words m_Words;
};

}  // namespace

void Set_Words(Label& label, Words words) {
    const Ref<Bilingual_Text> bilingual = label.object().get<Bilingual_Text>();
    // Equal texts need no component. One that is already there still takes them, so that it drops
    // its old pair.
    if (!bilingual && words.name_EN == words.name_VI) return label.set_text(words.name_EN);
    (bilingual ? *bilingual : label.object().add<Bilingual_Text>(label)).Show(std::move(words));
}

}  // namespace kit
