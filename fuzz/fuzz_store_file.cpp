// The settings file, damaged, hand-edited or hostile: the store loads it without harm, every
// number it reads is one the game holds (the stored text, or the read's default), and what
// it read survives its next write: a new store on the written file reads the same.
#include "FuzzSupport.h"

#include "rules/core/NumberText.h"
#include "rules/core/Store.h"
#include "rules/core/StoreKeys.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace {

const std::pair<QLatin1String, QLatin1String> designed[] = {
    {Section::Startup, Key::Mode},          {Section::Startup, Key::Title},
    {Section::Startup, Key::Left},          {Section::Startup, Key::Top},
    {Section::Startup, Key::RunValue},      {Section::Statistics, Key::Time},
    {Section::Statistics, Key::TimeLft},    {Section::Statistics, Key::Days},
    {Section::Statistics, Key::RentDays},   {Section::Statistics, Key::Funds},
    {Section::Statistics, Key::FOOD},       {Section::Statistics, Key::Happiness},
    {Section::Statistics, Key::Rating},     {Section::Statistics, Key::Score},
    {Section::Statistics, Key::Complete},   {Section::Statistics, Key::Cleanliness},
    {Section::Statistics, Key::Washer},     {Section::Statistics, Key::Fridge},
    {Section::Statistics, Key::Computer},   {Section::Statistics, Key::Solution},
    {Section::Statistics, Key::HomeServ},   {Section::Statistics, Key::Rent},
    {Section::Statistics, Key::RentAmt},    {Section::Statistics, Key::BankAmt},
    {Section::Statistics, Key::Loans},      {Section::Statistics, Key::LoanPayment},
    {Section::Statistics, Key::InterestRte}, {Section::Statistics, Key::Job},
    {Section::Statistics, Key::WrkTme},     {Section::Statistics, Key::Interview},
};

// Everything a store shows of the game's own keys: whether each is there, and its text.
struct Seen {
    bool there;
    QString text;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> look(Store& store)
{
    std::vector<Seen> out;
    for (const auto& [section, key] : designed)
        out.push_back({store.contains(section, key), store.GetSetting(section, key, QStringLiteral("\x01"))});
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A file of a new name every time: Qt keeps what it read of a settings file by its name.
    static int serial = 0;
    const QString folder = fuzz::scratch() + QStringLiteral("/store-%1").arg(++serial);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Pimbleton.conf");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    std::vector<Seen> before;
    {
        Store store(path);
        // Every number read is one the game holds, whatever the file says.
        for (const QString& section : {QString(Section::Startup), QString(Section::Statistics)}) {
            QStringList keys = store.keys(section);
            for (const auto& [s, key] : designed)
                if (s == section)
                    keys << key;
            for (const QString& key : keys) {
                const QString read = store.GetSetting(section, key, 7.0);
                FUZZ_CHECK(parseNumber(read).has_value(), "[%s] %s read as \"%s\"", qPrintable(section),
                           qPrintable(key), qPrintable(read.left(200)));
            }
        }
        before = look(store);
        // One night's change, and the store writes its whole file.
        store.SaveSetting(Section::Statistics, Key::Days, 8.0);
        FUZZ_CHECK(store.flush());
    }
    Store again(path);
    const std::vector<Seen> after = look(again);
    for (size_t i = 0; i < before.size(); ++i) {
        if (designed[i].second == Key::Days)
            FUZZ_CHECK(after[i] == (Seen{true, QStringLiteral("8")}));
        else
            FUZZ_CHECK(after[i] == before[i], "[%s] %s was \"%s\", reads \"%s\" once written",
                       designed[i].first.data(), designed[i].second.data(), qPrintable(before[i].text.left(200)),
                       qPrintable(after[i].text.left(200)));
    }
    QDir(folder).removeRecursively();
    return 0;
}
