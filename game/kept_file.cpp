/*
 * Reads a small file through the caller's parser and sets a refused one aside, with a notice for
 * the player.
 */
#include "game/kept_file.h"

#include "io/damaged_file.h"
#include "io/file_text.h"

eKeptFileRead ReadKeptFile(const std::string& name, size_t cap, const std::function<bool(const std::string&)>& parse,
                           eSaying setAside, eSaying left)
{
  eKeptFileRead read;
  const xIo::eFileText text = xIo::ReadFileText(name, cap, xIo::eFilePart::Start);
  // Text that was cut short or came with an error never reaches parse.
  if(text.missing || (text.error.empty() && !text.cut && parse(text.text)))
    return read;
  const xIo::eSetAside aside = xIo::SetAsideDamaged(name);
  read.storeAllowed = aside.error.empty();
  read.notice = read.storeAllowed ? Say(setAside, { name, aside.kept }) : Say(left, { name, aside.error });
  return read;
}
