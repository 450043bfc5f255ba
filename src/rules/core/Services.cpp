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
