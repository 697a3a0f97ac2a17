#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFReferenceUnderlayImageActor, "/Script/Brackenfold")
{
}
