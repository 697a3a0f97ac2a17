#include "Platform/Framework/Desktop/SentryUser.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(USentryUser, "/Script/Sentry")
{
}
