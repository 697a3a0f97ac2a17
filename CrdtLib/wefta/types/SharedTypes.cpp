/*
 * Turns a shared type into a plain value or into text by switching on the type tag of its branch
 * and handing over to the matching handle or XML function. Maps and arrays get their text by way
 * of their plain value.
 */
#include "CrdtLib/wefta/types/SharedTypes.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Weak.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/TextRef.h"
#include "CrdtLib/wefta/types/XmlRefs.h"

namespace wefta::types
{
	Any branch_to_json(const Transaction& txn, const Branch& branch)
	{
		// The handles take a mutable pointer, but only their reading methods are called here.
		Branch* b = const_cast<Branch*>(&branch);
		switch (branch.type_ref.tag)
		{
		case TypeTag::Map:
			return MapRef(b).to_json(txn);
		case TypeTag::Array:
			return ArrayRef(b).to_json(txn);
		case TypeTag::Text:
			return Any::string(TextRef(b).get_string(txn));
		case TypeTag::XmlElement:
		case TypeTag::XmlFragment:
		case TypeTag::XmlText:
			return Any::string(xml::to_string(txn, branch));
		// Weak links end up here too, although branch_to_string gives them their quoted text.
		default:
			return Any::undefined();
		}
	}

	std::string branch_to_string(const Transaction& txn, const Branch& branch)
	{
		Branch* b = const_cast<Branch*>(&branch);
		switch (branch.type_ref.tag)
		{
		case TypeTag::Text:
			return TextRef(b).get_string(txn);
		case TypeTag::Array:
		case TypeTag::Map:
			return any::to_text(branch_to_json(txn, branch));
		case TypeTag::XmlElement:
		case TypeTag::XmlFragment:
		case TypeTag::XmlText:
			return xml::to_string(txn, branch);
		case TypeTag::WeakLink:
			return weak::quoted_string(txn, branch);
		default:
			return std::string();
		}
	}
}
