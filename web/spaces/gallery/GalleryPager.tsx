import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import ChevronRightIcon from '@mui/icons-material/ChevronRight';
import IconButton from '@mui/material/IconButton';

interface GalleryPagerProps {
  text: string;
  page: number;
  pages: number;
  onPageChange: (page: number) => void;
}

/** "<first>–<last> of <total>" with the previous and next pages. */
export function GalleryPager({ text, page, pages, onPageChange }: GalleryPagerProps) {
  return (
    <div className="resource-gallery-pager">
      <span className="resource-gallery-pager-text">{text}</span>
      <IconButton size="small" aria-label="Previous page" disabled={page <= 1} onClick={() => onPageChange(page - 1)}>
        <ChevronLeftIcon fontSize="small" />
      </IconButton>
      <IconButton size="small" aria-label="Next page" disabled={page >= pages} onClick={() => onPageChange(page + 1)}>
        <ChevronRightIcon fontSize="small" />
      </IconButton>
    </div>
  );
}
