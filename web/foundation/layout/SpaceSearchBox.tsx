import OpenInNewIcon from '@mui/icons-material/OpenInNew';
import SearchIcon from '@mui/icons-material/Search';
import WorkspacesIcon from '@mui/icons-material/Workspaces';
import Autocomplete from '@mui/material/Autocomplete';
import CircularProgress from '@mui/material/CircularProgress';
import InputAdornment from '@mui/material/InputAdornment';
import TextField from '@mui/material/TextField';
import { useState } from 'react';
import { createSpaceOption, type SpaceSearchOption } from './spaceSearch';

export interface SpaceSearchBoxProps {
  value: string;
  onSearch: (text: string) => void;
  options: SpaceSearchOption[];
  onSelectOption: (option: SpaceSearchOption) => void;
  isLoading: boolean;
}

// The list shows what it is given; the header has already matched it.
const keepAll = (options: SpaceSearchOption[]) => options;
const optionLabel = (option: SpaceSearchOption | string) => (typeof option === 'string' ? option : option.label);

/** The header's search field: find a space by title, or create one named after the text. */
export function SpaceSearchBox({ value, onSearch, options, onSelectOption, isLoading }: SpaceSearchBoxProps) {
  const [open, setOpen] = useState(false);
  // A text that is blank once trimmed would name a space with nothing.
  const offered = options.length === 0 && value.trim() && !isLoading ? [createSpaceOption(value)] : options;

  return (
    <Autocomplete<SpaceSearchOption, false, false, true>
      className="space-search-box"
      freeSolo
      value={null}
      inputValue={value}
      options={offered}
      filterOptions={keepAll}
      getOptionLabel={optionLabel}
      getOptionKey={(option) => (typeof option === 'string' ? option : option.id)}
      isOptionEqualToValue={(option, chosen) => typeof chosen !== 'string' && option.id === chosen.id}
      open={open && value !== ''}
      onOpen={() => setOpen(true)}
      onClose={() => setOpen(false)}
      loading={isLoading}
      onInputChange={(_event, text, reason) => {
        if (reason === 'input' || reason === 'clear') {
          onSearch(text);
          setOpen(true);
        }
      }}
      onChange={(_event, chosen) => {
        // Enter on free text gives the text itself, which chooses nothing.
        if (chosen && typeof chosen !== 'string') onSelectOption(chosen);
      }}
      renderOption={({ key, ...props }, option) => (
        <li key={key} {...props} className={`${props.className ?? ''} space-search-box-option`}>
          <WorkspacesIcon className="space-search-box-option-icon" fontSize="small" />
          <span className="space-search-box-option-label">{option.label}</span>
          <OpenInNewIcon className="space-search-box-option-arrow" fontSize="small" />
        </li>
      )}
      renderInput={(params) => (
        <TextField
          {...params}
          placeholder="Search or create space..."
          size="small"
          slotProps={{
            ...params.slotProps,
            htmlInput: { ...params.slotProps.htmlInput, 'aria-label': 'Search or create space' },
            input: {
              ...params.slotProps.input,
              startAdornment: (
                <InputAdornment position="start">
                  <SearchIcon className="space-search-box-icon" />
                </InputAdornment>
              ),
              endAdornment: (
                <>
                  {isLoading ? <CircularProgress className="space-search-box-spinner" size={20} /> : null}
                  {params.slotProps.input.endAdornment}
                </>
              ),
            },
          }}
        />
      )}
    />
  );
}
