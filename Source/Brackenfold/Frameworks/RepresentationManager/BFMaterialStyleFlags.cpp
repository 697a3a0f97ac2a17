/*
 * Names a material variant from its low bits: 0 gives "Opaque", 5 gives "Transparent_Outlined".
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFMaterialStyleFlags.h"

std::string FBFMaterialStyleFlags::ToMaterialName(uint8 Flags)
{
	std::string Name = (Flags & Transparent) != 0 ? "Transparent" : "Opaque";
	if ((Flags & DrawOnTop) != 0)
	{
		Name += "_DrawOnTop";
	}
	if ((Flags & Outlined) != 0)
	{
		Name += "_Outlined";
	}
	return Name;
}
