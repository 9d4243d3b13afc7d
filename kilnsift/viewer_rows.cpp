// The ceramics examination questions and index heading.
#include "kilnsift/profile.h"

namespace sift {

ViewerRows kilnsift_viewer() {
  return ViewerRows{
      .exam_opening_line = false,
      .exam_heading = "\r\n Examine one or more records by number - or escape",
      .exam_first = "\r\n Enter any record number for start value ?",
      .exam_second = "\r\n Enter any finishing record number ?",
      .index_heading = "\r   Index to Veltrane : Ceramics\r\n",
  };
}

}  // namespace sift
