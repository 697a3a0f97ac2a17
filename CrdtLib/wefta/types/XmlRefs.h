// XML elements, fragments and texts: handles to their branches and their markup.
#pragma once

#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/Value.h"
#include "CrdtLib/wefta/types/TextRef.h"

#include <optional>
#include <string>
#include <string_view>

namespace wefta
{
	struct Branch;
	class Transaction;
	class WriteTransaction;

	// Children of an element or a fragment: the live items of its list.
	class XmlFragmentRef
	{
	public:
		explicit XmlFragmentRef(Branch* branch) : target(branch) {}
		Branch* branch() const { return target; }

		uint32_t len() const;
		// Inserts an XML node (a preliminary element, fragment or text) at an index of the children.
		Status<std::string> insert(WriteTransaction& txn, uint32_t index, InsertableValue node) const;
		Status<std::string> push_back(WriteTransaction& txn, InsertableValue node) const;
		Status<std::string> remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const;
		std::optional<Value> get(const Transaction& txn, uint32_t index) const;
		// `xml::fragment_to_string`
		std::string to_string(const Transaction& txn) const;

	protected:
		Branch* target;
	};

	class XmlElementRef : public XmlFragmentRef
	{
	public:
		explicit XmlElementRef(Branch* branch) : XmlFragmentRef(branch) {}

		// The tag name; a branch that is not an element stops with "XmlElement tag was not defined".
		std::string_view tag() const;
		void insert_attribute(WriteTransaction& txn, std::string_view name, std::string_view value) const;
		std::optional<std::string> get_attribute(const Transaction& txn, std::string_view name) const;
		void remove_attribute(WriteTransaction& txn, std::string_view name) const;
		// `xml::element_to_string`
		std::string to_string(const Transaction& txn) const;
	};

	class XmlTextRef : public TextRef
	{
	public:
		explicit XmlTextRef(Branch* branch) : TextRef(branch) {}

		void insert_attribute(WriteTransaction& txn, std::string_view name, std::string_view value) const;
		std::optional<std::string> get_attribute(const Transaction& txn, std::string_view name) const;
		// `xml::xml_text_to_string`: the text with its formatting written as tags.
		std::string to_string(const Transaction& txn) const;
	};

	namespace xml
	{
		// The markup of an element, a fragment or an XML text.
		std::string to_string(const Transaction& txn, const Branch& branch);
		// `xml::xml_text_insert_str`
		void xml_text_insert_str(WriteTransaction& txn, Branch* text, uint32_t index, std::string_view value);
	}
}
