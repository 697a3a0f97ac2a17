/*
 * Registers the four log calls by name, each with its single Message parameter, so the page can
 * call them.
 */
#include "Source/Brackenfold/UI/BFHTMLUtilBindings.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHTMLUtilBindings, "/Script/Brackenfold")
{
	Class.Function("Error", &ThisClass::Error, {"Message"});
	Class.Function("Info", &ThisClass::Info, {"Message"});
	Class.Function("Log", &ThisClass::Log, {"Message"});
	Class.Function("Warning", &ThisClass::Warning, {"Message"});
}
