#include "RealServices.h"

#include "core/Services.h"

std::unique_ptr<Services> makeRealServices()
{
    Services::Parts p;
    p.store = std::make_unique<Store>(Store::defaultPath());
    p.scheduler = std::make_unique<RealScheduler>();
    p.random = std::make_unique<ClockRandom>();
    p.instance = std::make_unique<SingleInstance>(SingleInstance::pathBeside(p.store->path()));
    Store* store = p.store.get();
    SingleInstance* instance = p.instance.get();
    p.ending = std::make_unique<ProcessEnding>([store, instance] {
        store->flush();
        instance->release();
    });
    p.dialogs = std::make_unique<QtDialogs>(*p.scheduler, *p.ending);
    return std::make_unique<Services>(std::move(p));
}
