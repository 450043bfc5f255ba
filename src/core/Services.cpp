/*
 * Holds the program-wide parts in one Parts bundle and hands them out. makeReal builds the real
 * set in an order that matters: the store comes first, because the single-instance lock path is
 * derived from the store's path. The ending callback captures raw pointers to both of those
 * objects. The number helpers keep numbers as text through NumberText.
 */
#include "Services.h"

#include "chat/DatagramSocket.h"
#include "GameState.h"
#include "NumberText.h"

Services::Services(Parts parts) : parts_(std::move(parts)) {}

Services::~Services() = default;

std::unique_ptr<Services> Services::makeReal()
{
    Parts p;
    p.store = std::make_unique<Store>(Store::defaultPath());
    p.scheduler = std::make_unique<RealScheduler>();
    p.dialogs = std::make_unique<QtDialogs>(*p.scheduler);
    p.random = std::make_unique<ClockRandom>();
    // The lock file is placed beside the store's file, so the store must exist before this line.
    p.instance = std::make_unique<SingleInstance>(SingleInstance::pathBeside(p.store->path()));
    Store* store = p.store.get();
    SingleInstance* instance = p.instance.get();
    // The pointers point into objects that this same Parts bundle owns. At the ending, the store
    // is flushed before the lock is released.
    p.ending = std::make_unique<ProcessEnding>([store, instance] {
        store->flush();
        instance->release();
    });
    p.makeSocket = [] { return makeUdpSocket(); };
    return std::make_unique<Services>(std::move(p));
}

std::unique_ptr<DatagramSocket> Services::makeSocket()
{
    // Without a socket factory this returns null, so callers must expect no socket.
    return parts_.makeSocket ? parts_.makeSocket() : nullptr;
}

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
    // Reads the current value with def as the fallback text and writes the sum back as text: "3"
    // plus 2 stores "5".
    put(key, number(key, def) + amount);
}

GameState* Services::game() const
{
    return game_;
}

void Services::setGame(GameState* game)
{
    game_ = game;
}
