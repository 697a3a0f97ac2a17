#include "CrdtLib/wefta/types/XmlRefs.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/types/TextRef.h"

namespace wefta::xml
{
	std::string to_string(const Transaction& txn, const Branch& branch)
	{
		if (branch.type_ref.tag == TypeTag::XmlText)
		{
			return TextRef(const_cast<Branch*>(&branch)).get_string(txn);
		}
		return std::string();
	}
}
