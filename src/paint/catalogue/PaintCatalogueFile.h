#pragma once
#include <memory>
#include <string>

#include "core/data/DataFileReader.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Paint {

// The paint catalogue file, data/paint/paint.json: the four lists "m_Masks", "m_Colors", "m_Glitters" and
// "m_Stamps" with the records' own field names, keys written by name, sprites as PNG paths relative to the
// asset folder and colours as "RRGGBB"/"RRGGBBAA". A malformed file logs one error line naming the file,
// the place and what was expected there, and gives nullptr.
std::shared_ptr<PaintData> LoadPaintDataFile(const std::string& path,
                                             const Data::DataFileReader::PictureLoader& pictures);
// The same for a file's text in memory; `source` names it in the error line.
std::shared_ptr<PaintData> ParsePaintData(std::string_view text, const std::string& source,
                                          const Data::DataFileReader::PictureLoader& pictures);

} // namespace Mooncap::Paint
