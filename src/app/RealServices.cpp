/*
 * Assembles the real game's services in dependency order: the instance lock lies beside the
 * store's file, the ending needs both, and the dialogs need the scheduler and the ending.
 */
#include "RealServices.h"
#include "WindowPlacement.h"

#include "rules/core/Services.h"
#include "windows/base/QtDialogs.h"

#include <QGuiApplication>

std::unique_ptr<Services> makeRealServices()
{
    Services::Parts p;
    p.store = std::make_unique<Store>(Store::defaultPath());
    p.scheduler = std::make_unique<RealScheduler>();
    p.random = std::make_unique<ClockRandom>();
    p.instance = std::make_unique<SingleInstance>(SingleInstance::pathBeside(p.store->path()));
    Store* store = p.store.get();
    SingleInstance* instance = p.instance.get();
    // On ending, the store's writes are flushed before the instance lock is released.
    p.ending = std::make_unique<ProcessEnding>([store, instance] {
        store->flush();
        instance->release();
    });
    p.dialogs = std::make_unique<QtDialogs>(*p.scheduler, *p.ending);
    auto services = std::make_unique<Services>(std::move(p));
    services->placesWindows = platformPlacesWindows(QGuiApplication::platformName());
    return services;
}
