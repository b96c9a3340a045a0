#pragma once

#include "import/PageImporter.h"

#include <QDate>
#include <array>

class TokenWalker;

// One training slot of the nets page: its kind and the player chosen for it (the selected
// option's value, his ID, and its text); all empty when the page does not show the slot.
struct TNet {
    QString Kind;
    QString Spare; // kept empty
    QString PlayerValue;
    QString PlayerText;
};

// The nets page: the training slots of one week and the player chosen for each. Write files one
// net per slot in the training rows of the week the user picked, and keeps the number of slots
// of each kind as the club's coaches of that kind.
class TNetsImport1 : public PageImporter {
public:
    static constexpr int SlotCount = 10;

    TNetsImport1() : PageImporter(ikNets) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    QDate WeekDate; // the training week the nets are filed under, chosen in the window

    std::array<TNet, SlotCount> Slots; // slot j is Slots[j - 1]
    // Slots of each kind: fitness counts "Fitness" and "Stamina".
    int FitnessSlots = 0;
    int BattingSlots = 0;
    int BowlingSlots = 0;
    int FieldingSlots = 0;
    int KeepingSlots = 0;

protected:
    // The body of id "nets" and the h3 whose first attribute is "trainingsessions", followed by
    // the text "Training Sessions"; HeaderIndex is the h3.
    int FindHeader() override;

private:
    void ClearFields() override;
    int ReadFields() override;
    // false when the page ends before the slot's kind, list or chosen option.
    bool ReadSlot(TokenWalker& walker, int number, TNet& slot);
    void Count(const QString& kind);
    int AddNet(ImportContext& context, qint64 week, int number, const TNet& slot);
};
