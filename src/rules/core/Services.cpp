#include "Services.h"

#include "NumberText.h"

Services::Services(Parts parts) : parts_(std::move(parts)) {}

Services::~Services() = default;

double Services::number(const QString& key, const QString& def)
{
    return toNumber(get(key, def));
}

void Services::put(const QString& key, double value)
{
    put(key, numberText(value));
}

void Services::add(const QString& key, double amount, const QString& def)
{
    put(key, number(key, def) + amount);
}

void Services::tell(const Answer& answer)
{
    if (!answer.text.isEmpty())
        message(answer.text, answer.style);
    if (answer.afterwards)
        answer.afterwards();
}

void Services::thankThenEnd(const QString& thanks, const std::function<void()>& first,
                            const std::function<void()>& last)
{
    // While the thank-you is open, another window may close and ask again.
    if (thanking_ || ending().hasEnded())
        return;
    thanking_ = true;
    if (first)
        first();
    if (!thanks.isEmpty())
        message(thanks);
    if (last)
        last();
    ending().endNow();
    thanking_ = false; // only a test's ending comes back here, and a test may play on
}
