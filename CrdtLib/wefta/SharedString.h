// An immutable UTF-8 text shared by reference count: map keys, root names, string values.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>

namespace wefta
{
	// Holds one pointer to a heap block that carries a reference count, a size and the characters,
	// so copying a string costs one atomic increment and no allocation. Each non-null object owns
	// one reference, and whoever drops the last one frees the block. The raw functions move that
	// ownership through a plain pointer: into_raw gives the reference up without lowering the
	// count, and from_raw takes it back without raising it, so the two must be paired. The
	// characters are written once, before the block is shared, and can be read from several
	// threads without a lock.
	class SharedString
	{
	public:
		SharedString() = default;
		// Allocates a block even for empty text, so the result is not null.
		explicit SharedString(std::string_view text) : block(make_block(text)) {}
		SharedString(const SharedString& other) : block(other.block) { retain(); }
		SharedString(SharedString&& other) noexcept : block(other.block) { other.block = nullptr; }
		SharedString& operator=(const SharedString& other)
		{
			// Equal blocks are skipped, which covers self-assignment: releasing first could
			// otherwise free the very block about to be retained.
			if (block != other.block)
			{
				release();
				block = other.block;
				retain();
			}
			return *this;
		}
		SharedString& operator=(SharedString&& other) noexcept
		{
			if (this != &other)
			{
				release();
				block = other.block;
				other.block = nullptr;
			}
			return *this;
		}
		~SharedString() { release(); }

		// A null string stands for "none" where a key or a name is optional.
		bool is_null() const { return block == nullptr; }
		explicit operator bool() const { return block != nullptr; }

		std::string_view view() const { return block ? std::string_view(block->data, block->size) : std::string_view(); }
		const char* data() const { return block ? block->data : ""; }
		size_t size() const { return block ? block->size : 0; }
		std::string str() const { return std::string(view()); }

		bool same_block(const SharedString& other) const { return block == other.block; }

		// Hands the reference over to a raw pointer (and back): lets a value union hold a string.
		void* into_raw() noexcept
		{
			void* raw = block;
			block = nullptr;
			return raw;
		}
		static SharedString from_raw(void* raw) noexcept
		{
			SharedString text;
			text.block = static_cast<Block*>(raw);
			return text;
		}
		// Needs a non-null pointer that still owns a reference; the view is valid only while the
		// block lives.
		static std::string_view view_raw(const void* raw) noexcept
		{
			const Block* b = static_cast<const Block*>(raw);
			return std::string_view(b->data, b->size);
		}
		static void retain_raw(void* raw) noexcept { static_cast<Block*>(raw)->refs.fetch_add(1, std::memory_order_relaxed); }
		// A null string equals an empty one, since both view as empty text; only is_null tells
		// them apart.
		bool operator==(const SharedString& other) const { return block == other.block || view() == other.view(); }
		bool operator==(std::string_view other) const { return view() == other; }

	private:
		struct Block
		{
			std::atomic<uint32_t> refs;
			uint32_t size;
			char data[1];
		};

		static Block* make_block(std::string_view text)
		{
			// The characters run on past the one-element array, with one more byte for the closing
			// zero.
			void* memory = ::operator new(offsetof(Block, data) + text.size() + 1);
			Block* made = static_cast<Block*>(memory);
			new (&made->refs) std::atomic<uint32_t>(1);
			made->size = static_cast<uint32_t>(text.size());
			if (!text.empty())
			{
				std::memcpy(made->data, text.data(), text.size());
			}
			made->data[text.size()] = 0;
			return made;
		}

		void retain()
		{
			if (block)
			{
				block->refs.fetch_add(1, std::memory_order_relaxed);
			}
		}

		void release()
		{
			// fetch_sub returns the count before the decrement, so 1 means this was the last
			// reference. The acquire-release order makes the other owners' work visible before the
			// block is freed.
			if (block && block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				block->refs.~atomic();
				::operator delete(block);
			}
			block = nullptr;
		}

		Block* block = nullptr;
	};

	struct SharedStringHash
	{
		using is_transparent = void;
		size_t operator()(const SharedString& text) const { return std::hash<std::string_view>()(text.view()); }
		size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
	};

	struct SharedStringEqual
	{
		using is_transparent = void;
		bool operator()(const SharedString& a, const SharedString& b) const { return a == b; }
		bool operator()(const SharedString& a, std::string_view b) const { return a.view() == b; }
		bool operator()(std::string_view a, const SharedString& b) const { return a == b.view(); }
	};
}
