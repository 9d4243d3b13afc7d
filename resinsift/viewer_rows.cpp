// The polymers examination questions and index heading.
#include "resinsift/profile.h"

namespace sift {

ViewerRows resinsift_viewer() {
  return ViewerRows{
      .exam_opening_line = true,
      .exam_heading = "\r\n Examine one or more records - or escape ",
      .exam_first = "\r\n Enter any record number for start value ?",
      .exam_second = "\r\n Enter any finishing record number ?",
      .index_heading = "\r   Index to Veltrane : Polymers\r\n",
  };
}

}  // namespace sift
