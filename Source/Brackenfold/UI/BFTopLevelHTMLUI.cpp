#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFTopLevelHTMLUI, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Property("URL", &ThisClass::URL, CPF_Edit | CPF_BlueprintReadOnly);
}
