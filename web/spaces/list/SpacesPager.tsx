import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import ChevronRightIcon from '@mui/icons-material/ChevronRight';
import IconButton from '@mui/material/IconButton';
import type { Pagination } from '../../foundation/records';

export interface SpacesPagerProps {
  pagination: Pick<Pagination, 'page' | 'limit' | 'total'>;
  onPage: (page: number) => void;
}

/** "1–100 of 150" with the previous and next page. */
export function SpacesPager({ pagination: { page, limit, total }, onPage }: SpacesPagerProps) {
  const first = (page - 1) * limit + 1;
  const last = Math.min(page * limit, total);
  return (
    <div className="spaces-pager">
      <span className="spaces-pager-range">
        {first}–{last} of {total}
      </span>
      <IconButton size="small" aria-label="Previous page" disabled={page <= 1} onClick={() => onPage(page - 1)}>
        <ChevronLeftIcon fontSize="small" />
      </IconButton>
      <IconButton size="small" aria-label="Next page" disabled={page * limit >= total} onClick={() => onPage(page + 1)}>
        <ChevronRightIcon fontSize="small" />
      </IconButton>
    </div>
  );
}
